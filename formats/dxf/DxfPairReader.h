#pragma once
// The group/value pairs of an ASCII DXF file. Lines end at CR, LF or CRLF; leading blanks of
// a line are dropped and trailing ones kept, so keywords are compared with the whole line;
// a group code may have blanks after it. The text is Windows-1252 until $ACADVER names AC1021 or later, then UTF-8.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string_view>

class DxfPairReader {
public:
    // A code line that is not a plain decimal number ("010", "1 0", "x") is no group.
    static constexpr int32_t kNoCode = -100000;

    explicit DxfPairReader(QByteArray data);

    // True when the bytes start with the binary DXF sentinel, which this reader refuses.
    static bool IsBinaryDxf(const QByteArray& data);

    // Reads the next pair; false at the end of the file (the current pair is then empty and
    // AtEnd() holds), also when a code line has no value line after it.
    bool Next();
    bool AtEnd() const { return m_bAtEnd; }

    int32_t Code() const { return m_nCode; }
    std::string_view Value() const { return m_value; }
    bool ValueIs(std::string_view word) const { return m_value == word; }
    bool Is(int32_t code, std::string_view word) const { return m_nCode == code && m_value == word; }
    // The value decoded, as read.
    QString Text() const;
    // The same for values that repeat from pair to pair (layer names): the last text is shared.
    QString RepeatedText() const;
    // The value's leading number as C's atof and atoi read it; 0 when there is none, and for
    // values that are not finite or do not fit.
    float Float() const;
    int32_t Int() const;
    bool IsUtf8() const { return m_bUtf8; }

private:
    // One line up to CR, LF or CRLF, its leading spaces dropped; false at the end of the file.
    bool ReadDxfLine(std::string_view& line);
    QByteArray m_data;
    qsizetype m_pos = 0;
    int32_t m_nCode = kNoCode;
    std::string_view m_value;
    bool m_bAtEnd = false;
    bool m_bUtf8 = false;
    bool m_bVersionNext = false;   // the pair before named $ACADVER
    mutable std::string_view m_repeatedBytes;
    mutable QString m_repeatedText;
    mutable bool m_bRepeatedUtf8 = false;
};

// A DXF value text in Windows-1252 (with its own characters for 0x80..0x9F) or UTF-8.
QString DecodeDxfText(std::string_view bytes, bool utf8);
// The leading number of a DXF value, as the C library reads it, finite or 0.
float DxfLeadingFloat(std::string_view text);
int32_t DxfLeadingInt(std::string_view text);
