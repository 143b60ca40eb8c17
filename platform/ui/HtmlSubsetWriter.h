#pragma once
// Writes a rich-text document as the small HTML subset a simple renderer reads: a whole
// document of <HTML><HEAD></HEAD><BODY>, one <P> block per paragraph followed by CR LF, and
// per run the tags A HREF, FONT (unquoted color=#RRGGBB, then face="..." last), STRONG, EM,
// U, S and SUP or SUB, always nested in that order. "&", "<" and ">" are escaped; spaces a
// reader would fold away are written as &nbsp;. Line separators start a new block.
#include <QString>

class QTextDocument;

QString WriteHtmlSubset(const QTextDocument& document);
