#pragma once
// What a spelling check hands back, laid onto the text it was given: the edit control the
// engine corrects shows a text in its own form (line breaks as "\n", no-break spaces as
// spaces), so only the words the engine changed are taken from it; every other character of
// the stored text, its "\r\n" breaks included, stays as it was.
#include <QString>

// `original` is the stored text, `shown` what the edit control showed of it before the check
// and `corrected` what it holds after. The stored text with the words that differ between
// `shown` and `corrected` replaced; `original` itself when nothing changed.
QString ApplySpellingCorrections(const QString& original, const QString& shown, const QString& corrected);
