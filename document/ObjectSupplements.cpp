#include "document/ObjectSupplements.h"

#include "calendar/CCalendarObject.h"
#include "chart/CGraphObject.h"
#include "document/StoredFieldLimits.h"
#include "table/CTableObject.h"

#include <variant>
#include <vector>

namespace {

using namespace StoredRange;

// A user value keeps any finite float; the infinities come back as the largest one, NaN as 0.
constexpr double kMaxChartValue = 3.4e38;

// One kind of field: its key, how it is written and, once its bytes are known to hold
// together and its numbers lie in their ranges, how it is read.
struct SupplementField {
    int32_t key;
    int32_t kind;   // the object kind the field belongs to
    // Appends the field's bytes; false when the object is not of the field's class.
    bool (*write)(const CDiagramObject& object, RecordWriter& out);
    // Empty when `bytes` fit the field, else why not.
    QString (*misfit)(const RecordView& bytes);
    // The checked numbers, clamped before `read` sees them; empty for none.
    std::vector<StoredFieldLimit> (*limits)(const RecordView& bytes);
    // Does nothing to an object of another class.
    bool (*read)(const RecordView& bytes, CDiagramObject& object);
};

template <qsizetype Size>
QString FixedSize(const RecordView& bytes)
{
    return bytes.Size() == Size ? QString() : QString("%1 bytes where %2 belong").arg(bytes.Size()).arg(Size);
}

// Chart values: int32 series count S, int32 category count C, then C floats per series.
constexpr qsizetype kValuesAt = 8;

bool WriteChartValues(const CDiagramObject& object, RecordWriter& out)
{
    const auto* chart = dynamic_cast<const CGraphObject*>(&object);
    if (!chart || chart->m_nSeries < 1 || chart->m_nSeries > CGraphObject::kMaxSeries || chart->m_nCategories < 1 ||
        chart->m_nCategories > CGraphObject::kMaxCategories)
        return false;
    out.AppendInt32(chart->m_nSeries);
    out.AppendInt32(chart->m_nCategories);
    for (int32_t s = 0; s < chart->m_nSeries; ++s)
        for (int32_t c = 0; c < chart->m_nCategories; ++c)
            out.AppendFloat(chart->GetValue(s, c));
    return true;
}

QString ChartValuesMisfit(const RecordView& bytes)
{
    int32_t series = 0;
    int32_t categories = 0;
    if (!bytes.Int32At(0, series) || !bytes.Int32At(4, categories))
        return QStringLiteral("the chart values have no counts");
    if (series < 1 || series > CGraphObject::kMaxSeries || categories < 1 || categories > CGraphObject::kMaxCategories)
        return QString("the chart values count %1 series of %2 categories").arg(series).arg(categories);
    const qsizetype size = kValuesAt + qsizetype(4) * series * categories;
    return bytes.Size() == size ? QString() : QString("the chart values take %1 bytes, not %2").arg(bytes.Size()).arg(size);
}

std::vector<StoredFieldLimit> ChartValueLimits(const RecordView& bytes)
{
    const int32_t words = int32_t((bytes.Size() - kValuesAt) / 4);
    return {{int32_t(kValuesAt), words, StoredNumber::Float, -kMaxChartValue, kMaxChartValue}};
}

bool ReadChartValues(const RecordView& bytes, CDiagramObject& object)
{
    auto* chart = dynamic_cast<CGraphObject*>(&object);
    if (!chart)
        return false;
    const int32_t series = bytes.Int32(0);
    const int32_t categories = bytes.Int32(4);
    // The values' own count decides: the labels are padded to it or the rest left unshown.
    chart->m_nCategories = categories;
    chart->CreateDefaultValues();
    for (int32_t s = 0; s < series && s < chart->m_nSeries; ++s)
        for (int32_t c = 0; c < categories; ++c)
            chart->SetValue(s, c, bytes.Float(kValuesAt + qsizetype(4) * (qsizetype(s) * categories + c)));
    return true;
}

// Chart settings: axis line width, minor-grid flag, pie thickness, category label angle.
bool WriteChartSettings(const CDiagramObject& object, RecordWriter& out)
{
    const auto* chart = dynamic_cast<const CGraphObject*>(&object);
    if (!chart)
        return false;
    out.AppendInt32(chart->m_nAxisLineWidth);
    out.AppendInt32(chart->m_bShowMinorGrid);
    out.AppendInt32(chart->m_nPieThickness);
    out.AppendInt32(chart->m_nXLabelAngle);
    return true;
}

std::vector<StoredFieldLimit> ChartSettingLimits(const RecordView&)
{
    return {LineWidth(0, kInt), Sizes(8, 1, kInt)};
}

bool ReadChartSettings(const RecordView& bytes, CDiagramObject& object)
{
    auto* chart = dynamic_cast<CGraphObject*>(&object);
    if (!chart)
        return false;
    chart->m_nAxisLineWidth = bytes.Int32(0);
    chart->m_bShowMinorGrid = bytes.Int32(4);
    chart->m_nPieThickness = bytes.Int32(8);
    chart->m_nXLabelAngle = bytes.Int32(12);
    return true;
}

// Calendar settings: title-with-year flag, fill and second fill alphas, the two gradient
// blend positions (percent), shadow direction and offsets.
bool WriteCalendarSettings(const CDiagramObject& object, RecordWriter& out)
{
    const auto* calendar = dynamic_cast<const CCalendarObject*>(&object);
    if (!calendar)
        return false;
    out.AppendInt32(calendar->m_bTitleWithYear);
    out.AppendInt32(calendar->m_byFillAlpha);
    out.AppendInt32(calendar->m_byFill2Alpha);
    out.AppendInt32(calendar->m_nGradientMid1);
    out.AppendInt32(calendar->m_nGradientMid2);
    out.AppendInt32(calendar->m_nShadowDir);
    out.AppendInt32(calendar->m_nShadowOffsetX);
    out.AppendInt32(calendar->m_nShadowOffsetY);
    return true;
}

std::vector<StoredFieldLimit> CalendarSettingLimits(const RecordView&)
{
    return {{4, 2, kInt, 0.0, 255.0}, {12, 2, kInt, 0.0, 100.0}, ShadowOffsets(24)};
}

bool ReadCalendarSettings(const RecordView& bytes, CDiagramObject& object)
{
    auto* calendar = dynamic_cast<CCalendarObject*>(&object);
    if (!calendar)
        return false;
    calendar->m_bTitleWithYear = bytes.Int32(0);
    calendar->m_byFillAlpha = BYTE(bytes.Int32(4));
    calendar->m_byFill2Alpha = BYTE(bytes.Int32(8));
    calendar->m_nGradientMid1 = bytes.Int32(12);
    calendar->m_nGradientMid2 = bytes.Int32(16);
    calendar->m_nShadowDir = bytes.Int32(20);
    calendar->m_nShadowOffsetX = bytes.Int32(24);
    calendar->m_nShadowOffsetY = bytes.Int32(28);
    return true;
}

// Table settings: title text colour, text alignment, title bar height.
bool WriteTableSettings(const CDiagramObject& object, RecordWriter& out)
{
    const auto* table = dynamic_cast<const CTableObject*>(&object);
    if (!table)
        return false;
    out.AppendUInt32(table->m_clrTitleText);
    out.AppendInt32(table->m_nTextAlign);
    out.AppendInt32(table->m_nTitleHeight);
    return true;
}

std::vector<StoredFieldLimit> TableSettingLimits(const RecordView&) { return {{8, 1, kInt, 0.0, kSize}}; }

bool ReadTableSettings(const RecordView& bytes, CDiagramObject& object)
{
    auto* table = dynamic_cast<CTableObject*>(&object);
    if (!table)
        return false;
    table->m_clrTitleText = COLORREF(uint32_t(bytes.Int32(0)));
    table->m_nTextAlign = bytes.Int32(4);
    table->m_nTitleHeight = bytes.Int32(8);
    return true;
}

// Settings of the object core that a kind's record has no place for, one word each.
using CoreMember = std::variant<int32_t CDiagramObject::*, BYTE CDiagramObject::*, float CDiagramObject::*,
                                COLORREF CDiagramObject::*>;

template <const auto& members>
bool WriteCoreWords(const CDiagramObject& object, RecordWriter& out)
{
    for (const CoreMember& m : members)
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(object.*member)>;
                if constexpr (std::is_same_v<T, float>)
                    out.AppendFloat(object.*member);
                else if constexpr (std::is_same_v<T, COLORREF>)
                    out.AppendUInt32(object.*member);
                else
                    out.AppendInt32(int32_t(object.*member));
            },
            m);
    return true;
}

template <const auto& members>
bool ReadCoreWords(const RecordView& bytes, CDiagramObject& object)
{
    qsizetype at = 0;
    for (const CoreMember& m : members) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(object.*member)>;
                if constexpr (std::is_same_v<T, float>)
                    object.*member = bytes.Float(at);
                else
                    object.*member = T(bytes.Int32(at));
            },
            m);
        at += 4;
    }
    return true;
}

// Text art: line alpha, gradient angle and middle positions, the light, the pattern tile and
// symbol.
constexpr CoreMember kTextArtWords[] = {
    &CDiagramObject::m_byLineAlpha,     &CDiagramObject::m_nGradientAngle, &CDiagramObject::m_nGradientMid1,
    &CDiagramObject::m_nGradientMid2,   &CDiagramObject::m_nLightAngle,    &CDiagramObject::m_nLightIntensity,
    &CDiagramObject::m_nLightGradient,  &CDiagramObject::m_nPatternTileW,  &CDiagramObject::m_nPatternTileH,
    &CDiagramObject::m_nPatternSymbol,
};
std::vector<StoredFieldLimit> TextArtLimits(const RecordView&)
{
    return {{0, 1, kInt, 0.0, 255.0}, {8, 2, kInt, 0.0, 100.0}, Sizes(20, 1, kInt), Sizes(28, 2, kInt)};
}

// Meshes: outline colour, width and alpha, fill alpha and type.
constexpr CoreMember kMeshWords[] = {
    &CDiagramObject::m_clrLine, &CDiagramObject::m_fLineWidth, &CDiagramObject::m_byLineAlpha,
    &CDiagramObject::m_byFillAlpha, &CDiagramObject::m_nFillType,
};
std::vector<StoredFieldLimit> MeshLimits(const RecordView&) { return {LineWidth(4, kFloat), {8, 2, kInt, 0.0, 255.0}}; }

// Symbols: gradient angle and middle positions, the line style beyond width and colour, the
// light.
constexpr CoreMember kSymbolWords[] = {
    &CDiagramObject::m_nGradientAngle, &CDiagramObject::m_nGradientMid1, &CDiagramObject::m_nGradientMid2,
    &CDiagramObject::m_nDashStyle,     &CDiagramObject::m_nCompoundLine, &CDiagramObject::m_byLineAlpha,
    &CDiagramObject::m_nLineCap,       &CDiagramObject::m_nLineJoin,     &CDiagramObject::m_nMiterLimit,
    &CDiagramObject::m_nLightAngle,    &CDiagramObject::m_nLightIntensity, &CDiagramObject::m_nLightGradient,
};
std::vector<StoredFieldLimit> SymbolLimits(const RecordView&)
{
    return {{4, 2, kInt, 0.0, 100.0}, {20, 1, kInt, 0.0, 255.0}, Sizes(32, 1, kInt), Sizes(40, 1, kInt)};
}

constexpr int32_t kCalendarKind = 3;
constexpr int32_t kChartKind = 6;
constexpr int32_t kTableKind = 7;
constexpr int32_t kSymbolKind = 8;
constexpr int32_t kTextArtKind = 9;
constexpr int32_t kMeshKind = 10;

// Keys are never reused: a reader passes over a key it does not know.
const SupplementField kFields[] = {
    {1, kChartKind, &WriteChartValues, &ChartValuesMisfit, &ChartValueLimits, &ReadChartValues},
    {2, kChartKind, &WriteChartSettings, &FixedSize<16>, &ChartSettingLimits, &ReadChartSettings},
    {3, kCalendarKind, &WriteCalendarSettings, &FixedSize<32>, &CalendarSettingLimits, &ReadCalendarSettings},
    {4, kTableKind, &WriteTableSettings, &FixedSize<12>, &TableSettingLimits, &ReadTableSettings},
    {5, kTextArtKind, &WriteCoreWords<kTextArtWords>, &FixedSize<4 * std::size(kTextArtWords)>, &TextArtLimits,
     &ReadCoreWords<kTextArtWords>},
    {6, kMeshKind, &WriteCoreWords<kMeshWords>, &FixedSize<4 * std::size(kMeshWords)>, &MeshLimits,
     &ReadCoreWords<kMeshWords>},
    {7, kSymbolKind, &WriteCoreWords<kSymbolWords>, &FixedSize<4 * std::size(kSymbolWords)>, &SymbolLimits,
     &ReadCoreWords<kSymbolWords>},
};

const SupplementField* FindField(int32_t key)
{
    for (const SupplementField& field : kFields)
        if (field.key == key)
            return &field;
    return nullptr;
}

} // namespace

namespace ObjectSupplements {

void Writer::Add(const CDiagramObject& object, int32_t index)
{
    for (const SupplementField& field : kFields) {
        RecordWriter bytes;
        if (object.m_nKind != field.kind || !field.write(object, bytes))
            continue;
        m_entries.AppendInt32(index);
        m_entries.AppendInt32(field.key);
        m_entries.AppendInt32(int32_t(bytes.Size()));
        m_entries.Append(bytes);
        ++m_nEntries;
    }
}

QByteArray Writer::Block() const
{
    if (m_nEntries == 0)
        return {};
    RecordWriter block;
    block.AppendInt32(kTag);
    block.AppendInt32(kVersion);
    block.AppendInt32(int32_t(4 + m_entries.Size()));
    block.AppendInt32(m_nEntries);
    block.Append(m_entries);
    return block.Data();
}

bool ApplyPayload(const char* data, qsizetype size, std::span<CDiagramObject* const> objects, QString& error)
{
    struct Checked {
        const SupplementField* field;
        CDiagramObject* object;
        QByteArray bytes;
    };
    RecordReader in(data, size);
    int32_t count = 0;
    if (!in.ReadInt32(count) || count < 0 || count > in.Remaining() / 12) {
        error = QString("the kept object details count %1 entries in %2 bytes").arg(count).arg(size);
        return false;
    }
    // Every entry is checked before any object changes.
    std::vector<Checked> entries;
    for (int32_t e = 0; e < count; ++e) {
        int32_t index = 0;
        int32_t key = 0;
        int32_t length = 0;
        in.ReadInt32(index);
        in.ReadInt32(key);
        if (!in.ReadInt32(length) || length < 0 || length > in.Remaining()) {
            error = QString("kept object detail %1 runs past its block").arg(e);
            return false;
        }
        QByteArray bytes;
        in.ReadBytes(length, bytes);
        if (index < 0 || qsizetype(index) >= qsizetype(objects.size())) {
            error = QString("kept object detail %1 names object %2 of %3").arg(e).arg(index).arg(objects.size());
            return false;
        }
        const SupplementField* field = FindField(key);
        CDiagramObject* object = objects[size_t(index)];
        if (!field || !object)
            continue;
        // A field kept for an object of another kind says the block belongs to other objects.
        if (object->m_nKind != field->kind) {
            error = QString("kept object detail %1 is for kind %2, object %3 is of kind %4")
                        .arg(e).arg(field->kind).arg(index).arg(object->m_nKind);
            return false;
        }
        if (const QString misfit = field->misfit(RecordView(bytes.constData(), bytes.size())); !misfit.isEmpty()) {
            error = QString("kept object detail %1: %2").arg(e).arg(misfit);
            return false;
        }
        ClampStoredFields(bytes, field->limits(RecordView(bytes.constData(), bytes.size())));
        entries.push_back({field, object, std::move(bytes)});
    }
    for (const Checked& entry : entries)
        entry.field->read(RecordView(entry.bytes.constData(), entry.bytes.size()), *entry.object);
    return true;
}

}
