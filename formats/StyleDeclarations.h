#pragma once
// CSS declarations of a "style" attribute or a style-sheet rule body: "name: value; ...".
#include <QString>
#include <vector>

struct StyleDeclaration {
    QString name;
    QString value;
};

// The declarations in order, names and values trimmed; a piece without ":" or with an empty
// name is skipped, and "!important" is dropped from a value.
std::vector<StyleDeclaration> ParseStyleDeclarations(const QString& text);
