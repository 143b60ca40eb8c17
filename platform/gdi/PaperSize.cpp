#include "platform/gdi/PaperSize.h"

namespace {

struct PaperEntry {
    int code;
    QPageSize::PageSizeId id;
};

// The "small" variants print on their base size; the first entry of an id is its code.
static constexpr PaperEntry kPapers[] = {
    {1, QPageSize::Letter},
    {2, QPageSize::Letter},                 // Letter small
    {3, QPageSize::Tabloid},
    {4, QPageSize::Ledger},
    {5, QPageSize::Legal},
    {6, QPageSize::Statement},
    {7, QPageSize::Executive},
    {8, QPageSize::A3},
    {9, QPageSize::A4},
    {10, QPageSize::A4},                    // A4 small
    {11, QPageSize::A5},
    {12, QPageSize::JisB4},
    {13, QPageSize::JisB5},
    {14, QPageSize::FanFoldGermanLegal},    // Folio, 8.5 x 13 in
    {15, QPageSize::Quarto},
    {16, QPageSize::Imperial10x14},
    {17, QPageSize::Tabloid},               // 11 x 17 in
    {18, QPageSize::Note},
    {19, QPageSize::Envelope9},
    {20, QPageSize::Envelope10},
    {21, QPageSize::Envelope11},
    {22, QPageSize::Envelope12},
    {23, QPageSize::Envelope14},
    {27, QPageSize::EnvelopeDL},
    {28, QPageSize::EnvelopeC5},
    {29, QPageSize::EnvelopeC3},
    {30, QPageSize::EnvelopeC4},
    {31, QPageSize::EnvelopeC6},
    {34, QPageSize::EnvelopeB5},
    {37, QPageSize::EnvelopeMonarch},
    {66, QPageSize::A2},
    {70, QPageSize::A6},
};

} // namespace

bool PageSizeForPaperCode(int paperCode, QPageSize* size)
{
    for (const PaperEntry& e : kPapers) {
        if (e.code == paperCode) {
            if (size)
                *size = QPageSize(e.id);
            return true;
        }
    }
    return false;
}

int PaperCodeForPageSize(const QPageSize& size)
{
    for (const PaperEntry& e : kPapers) {
        if (e.id == size.id())
            return e.code;
    }
    return 0;
}
