#pragma once
// What the page view and its command tests learn of images through the seams each kind
// registers: whether a picture is held and of which type. Every image constructor registers
// it again, so the entries exist whenever an image is on a page.
void RegisterImageKind();
