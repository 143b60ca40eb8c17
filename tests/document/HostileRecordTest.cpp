// Shape records with hostile numbers, as a fuzzer or a hand-edited file gives them: every
// field the validation step lists pushed to the infinities, NaN, the int limits, 0 and tiny
// values, with 3D off and on. Each must open, paint and save, with the stored number clamped
// into the range the file-format limits name.
#include "DocumentFixture.h"
#include "DocumentSamples.h"
#include "document/CZeltoDoc.h"
#include "document/PageImage.h"
#include "document/ShapeRecord.h"
#include "document/StoredFieldLimits.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"

#include <QElapsedTimer>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using fixture::Get32;
using fixture::Put32;
using fixture::PutFloat;
using Status = DocumentReadResult::Status;

namespace {

// The first object's record starts after the header, one page record and its tag.
constexpr qsizetype kShapeAt = 8 + 6324 + 4;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct BaseShape {
    const char* name;
    int32_t category, kind, mode3D;
};
// The plain rectangle, the rectangle extruded, and the octagon extruded (whose adjusts reach
// the outline pipeline through the 3D model).
constexpr BaseShape kBases[] = {{"rectangle", 1, 1, 0}, {"3D rectangle", 1, 1, 1}, {"3D octagon", 1, 8, 1}};

QByteArray BaseFile(const BaseShape& base)
{
    // Only a small part of the page is painted, whatever the bounds become.
    return samples::OnePageFile(CRect(0, 0, 240, 200), [&base] {
        auto* shape = new CDrawObject(4, base.category, base.kind, 2.0f, 0, RGB(0, 0, 0), TRUE, RGB(200, 100, 50),
                                      20, 20, 200, 150);
        shape->m_n3DMode = base.mode3D;
        shape->m_fAdjust1 = 0.5f;
        shape->m_fAdjust2 = 0.3f;
        return std::vector<CDrawObject*>{shape};
    });
}

float FloatAt(const QByteArray& b, qsizetype at)
{
    const uint32_t v = Get32(b, at);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

double StoredAt(const QByteArray& file, const StoredFieldLimit& limit, int32_t word)
{
    const qsizetype at = kShapeAt + limit.offset + 4 * word;
    return limit.type == StoredNumber::Int32 ? double(int32_t(Get32(file, at))) : double(FloatAt(file, at));
}

// Opens `file`, paints its page and saves it again; the saved bytes.
QByteArray OpenPaintSave(const QByteArray& file, const std::string& what)
{
    CZeltoDoc doc;
    const DocumentReadResult r = doc.ReadDocumentData(file);
    EXPECT_EQ(r.status, Status::Ok) << what << ": " << r.detail.toStdString();
    EXPECT_EQ(r.nObjectsRead, 1) << what;
    const QImage image = RenderPageImage(*doc.GetPage(0));
    EXPECT_FALSE(image.isNull()) << what;
    return doc.BuildDocumentData();
}

} // namespace

TEST(HostileRecord, EveryCheckedFieldOpensPaintsAndSavesWithinItsRange)
{
    const float kFloatValues[] = {kInf, -kInf, kNaN, 3.39e38f, -3.39e38f, 0.0f, 1e-30f, 1e-6f, -1e-6f, 0.007f};
    const int32_t kIntValues[] = {INT32_MAX, INT32_MIN, 0, 1, -1};

    qint64 slowest = 0;
    std::string slowestCase;
    for (const BaseShape& base : kBases) {
        const QByteArray valid = BaseFile(base);
        for (const StoredFieldLimit& limit : ShapeRecord::FieldLimits()) {
            const bool isFloat = limit.type == StoredNumber::Float;
            const int count = isFloat ? int(std::size(kFloatValues)) : int(std::size(kIntValues));
            for (int v = 0; v < count; ++v) {
                QByteArray file = valid;
                for (int32_t w = 0; w < limit.words; ++w) {
                    const qsizetype at = kShapeAt + limit.offset + 4 * w;
                    if (isFloat)
                        PutFloat(file, at, kFloatValues[v]);
                    else
                        Put32(file, at, uint32_t(kIntValues[v]));
                }
                const std::string what = std::string(base.name) + " offset " + std::to_string(limit.offset) +
                                         " value " + std::to_string(isFloat ? double(kFloatValues[v]) : kIntValues[v]);
                QElapsedTimer timer;
                timer.start();
                const QByteArray saved = OpenPaintSave(file, what);
                if (timer.elapsed() > slowest) {
                    slowest = timer.elapsed();
                    slowestCase = what;
                }
                for (int32_t w = 0; w < limit.words; ++w) {
                    const double stored = StoredAt(saved, limit, w);
                    EXPECT_FALSE(std::isnan(stored)) << what;
                    EXPECT_GE(stored, limit.minimum) << what;
                    EXPECT_LE(stored, limit.maximum) << what;
                }
            }
        }
    }
    RecordProperty("slowest_case", slowestCase + ": " + std::to_string(slowest) + " ms");
}

TEST(HostileRecord, ValuesOutsideTheirRangeOpenAsTheNearestOneTheReadmeNames)
{
    // Offsets and ranges as the file-format limits give them.
    const struct {
        const char* field;
        int32_t offset;
        bool isFloat;
        double stored;
        double opened;
    } kCases[] = {
        {"m_rcBounds.left", 540, false, double(INT32_MIN), -1.0e9},
        {"m_rcBounds.right", 548, false, double(INT32_MAX), 1.0e9},
        {"m_ptAnchor.x", 568, false, double(INT32_MIN), -2.1e9},
        {"m_ptAnchor.y", 572, false, 2.0e9, 2.0e9},
        {"m_fLineWidth", 592, true, kInf, 1000.0},
        {"m_fLineWidth", 592, true, kNaN, 0.0},
        {"m_nShadowOffsetX", 700, false, double(INT32_MAX), 200.0},
        {"m_nPatternTileW", 1464, false, double(INT32_MAX), 1.0e6},
        {"m_f3DDepth", 1508, true, -kInf, -1.0e6},
        {"m_fAdjust2", 2624, true, 3.39e38f, 1.0e6},
        {"m_fAdjust2", 2624, true, 1e-30, double(1e-30f)},
        {"gradient position 0", 3220, true, 7.0f, 1.0},
        {"gradient factor 9", 3296, true, -2.0f, 0.0},
        {"m_ptGradientStart.x", 3304, true, -kInf, -1.0e9},
        // A kind and a style stay as stored: their painters say what they draw.
        {"m_nShapeKind", 536, false, 99999.0, 99999.0},
        {"m_nDashStyle", 600, false, -7.0, -7.0},
    };
    const QByteArray valid = BaseFile(kBases[0]);
    for (const auto& c : kCases) {
        QByteArray file = valid;
        if (c.isFloat)
            PutFloat(file, kShapeAt + c.offset, float(c.stored));
        else
            Put32(file, kShapeAt + c.offset, uint32_t(int32_t(int64_t(c.stored))));
        const QByteArray saved = OpenPaintSave(file, c.field);
        const double opened = c.isFloat ? double(FloatAt(saved, kShapeAt + c.offset))
                                        : double(int32_t(Get32(saved, kShapeAt + c.offset)));
        EXPECT_DOUBLE_EQ(opened, c.opened) << c.field;
    }
}

TEST(HostileRecord, TheStepClampsACopyAndCountsWhatChanged)
{
    const StoredFieldLimit kLimits[] = {{0, 2, StoredNumber::Int32, -10, 10}, {8, 1, StoredNumber::Float, 0, 1},
                                        {400, 1, StoredNumber::Int32, 0, 0}};   // beyond the record: skipped
    QByteArray record(12, '\0');
    Put32(record, 0, uint32_t(-50));
    Put32(record, 4, 3);
    PutFloat(record, 8, kNaN);
    const QByteArray before = record;
    EXPECT_EQ(ClampStoredFields(record, kLimits), 2);
    EXPECT_EQ(int32_t(Get32(record, 0)), -10);
    EXPECT_EQ(int32_t(Get32(record, 4)), 3);
    EXPECT_EQ(FloatAt(record, 8), 0.0f);
    EXPECT_EQ(ClampStoredFields(record, kLimits), 0);
    EXPECT_NE(record, before);
}

// The reader takes a record as it lies only when clamping would change nothing in it.
TEST(HostileRecord, ARecordIsInRangeExactlyWhenClampingChangesNothing)
{
    const StoredFieldLimit kLimits[] = {{0, 2, StoredNumber::Int32, -10, 10}, {8, 1, StoredNumber::Float, 0, 1}};
    const struct {
        const char* what;
        int32_t first, second;
        float fraction;
    } kCases[] = {
        {"inside", 3, -4, 0.5f},         {"at both ends", -10, 10, 1.0f}, {"negative zero", 0, 0, -0.0f},
        {"a word below", -11, 0, 0.0f},  {"a word above", 0, 11, 0.0f},   {"a float above", 0, 0, 1.0001f},
        {"not a number", 0, 0, kNaN},    {"infinite", 0, 0, -kInf},
    };
    for (const auto& c : kCases) {
        QByteArray record(12, '\0');
        Put32(record, 0, uint32_t(c.first));
        Put32(record, 4, uint32_t(c.second));
        PutFloat(record, 8, c.fraction);
        QByteArray clamped = record;
        const bool unchanged = ClampStoredFields(clamped, kLimits) == 0;
        EXPECT_EQ(StoredFieldsInRange(RecordView(record.constData(), record.size()), kLimits), unchanged) << c.what;
    }
}
