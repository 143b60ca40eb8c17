#pragma once
// The image-to-PDF calls over QPdfWriter: page images are queued by path, then written as
// one page per image, in order, each page the image's size at the chosen resolution with
// no margins. Paths are UTF-8. The queue is process-wide.

// Queues the image at `path`; 0 when it decodes, non-zero otherwise (nothing is queued).
int I2PDF_AddImage(const char* path);
// The resolution the page sizes are computed with; 0 means 96. Returns 0.
int I2PDF_SetDPI(int dpi);
// Writes the queued images to `path` (replacing the file only once it is complete) and
// empties the queue. 0 on success; otherwise non-zero with a message in `error` (at most
// `size` bytes, terminated).
int I2PDF_MakePDF(const char* path, int option, char* error, int size);
