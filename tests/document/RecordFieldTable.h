#pragma once
// What the record tests share: a current page view for objects made outside a document, and
// a table of numeric fields (offset, how it is stored, a distinct value, the member that holds
// it) from which a record is built by hand and against which a read object is checked.
#include "DocumentFixture.h"
#include "core/CDiagramObject.h"
#include "document/CZeltoDoc.h"
#include "document/ObjectRecordCodec.h"
#include "view/CZeltoView.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace fixture {

// `page` is the current page for as long as this lives, however the test leaves the scope.
struct CurrentPageOf {
    CPageViewServices* previous = g_pActiveView;
    explicit CurrentPageOf(CPageViewServices& page) { g_pActiveView = &page; }
    ~CurrentPageOf() { g_pActiveView = previous; }
    CurrentPageOf(const CurrentPageOf&) = delete;
    CurrentPageOf& operator=(const CurrentPageOf&) = delete;
};

struct CurrentPage {
    CZeltoView view;
    CurrentPageOf current{view};
};

// A document of one page holding what `fill` adds (with that page current), written to `name`
// in a folder of its own and opened again from there.
struct ReopenedFile {
    QTemporaryDir dir;
    CZeltoDoc written;
    CZeltoDoc read;
    bool saved = false;
    DocumentReadResult result;

    ReopenedFile(const QString& name, const std::function<void(CZeltoView& page)>& fill)
    {
        CZeltoView& page = *written.GetPage(0);
        {
            CurrentPageOf current(page);
            fill(page);
        }
        const CString path(dir.filePath(name));
        saved = dir.isValid() && written.WriteDocumentFile(path);
        if (saved)
            result = read.ReadDocumentFile(path);
    }
    int Count() const { return read.GetPage(0)->m_objects.GetCount(); }
    // The reopened page's object at `index` as an `Object`; null when it is of another class.
    template <class Object>
    const Object* At(int index) const
    {
        const CObList& objects = read.GetPage(0)->m_objects;
        POSITION pos = objects.FindIndex(index);
        return pos ? dynamic_cast<const Object*>(static_cast<const CDiagramObject*>(objects.GetAt(pos))) : nullptr;
    }
};

// Reads `record`, followed by `following`, through the reader the document file's kind table
// holds for `tag`, as the file frame does. Null (with `error`) when the reader refuses the record
// or builds no `Object`; an object with `error` set when the reader dropped part of it.
template <class Object>
std::unique_ptr<Object> ReadThroughKindTable(int32_t tag, const QByteArray& record, const QByteArray& following = {},
                                             QString* error = nullptr)
{
    const ObjectRecordCodec* codec = FindObjectRecordCodec(tag);
    QString e = codec ? QString() : QString("no reader for kind %1").arg(tag);
    const RecordView view(record.constData(), record.size());
    RecordReader rest(following);
    std::unique_ptr<CDiagramObject> object(codec ? codec->read(view, rest, ObjectReadContext{}, e) : nullptr);
    if (error)
        *error = e;
    auto* typed = dynamic_cast<Object*>(object.get());
    if (!typed)
        return nullptr;
    object.release();
    return std::unique_ptr<Object>(typed);
}

// Int, Byte: a word; Float: a float; IntFromFloat: a float member stored as a word;
// FloatFromInt: an integer member stored as a float.
enum class Stored { Int, Float, Byte, IntFromFloat, FloatFromInt };

template <class Object>
struct RecordField {
    int offset;
    Stored type;
    double value;
    std::function<double(const Object&)> get;
};

// Puts every field's value at its offset of `record`.
template <class Object>
void PutFields(QByteArray& record, const std::vector<RecordField<Object>>& fields)
{
    for (const RecordField<Object>& f : fields) {
        if (f.type == Stored::Float || f.type == Stored::FloatFromInt)
            PutFloat(record, f.offset, float(f.value));
        else
            Put32(record, f.offset, uint32_t(int32_t(f.value)));
    }
}


// A value out of its field's range and what the member holds once the validation step has
// clamped it and the record is read.
template <class Object>
struct ClampCase {
    int offset;
    Stored type;
    double stored;
    std::function<double(const Object&)> get;
    double expected;
};

// Each case's value put into a copy of `base`, the copy passed through the validation step of
// kind `tag` and read by `read`: the member holds the case's expected value.
template <class Object, class Read>
void ExpectClampedOnReading(int32_t tag, const QByteArray& base, const std::vector<ClampCase<Object>>& cases, Read read)
{
    for (const ClampCase<Object>& c : cases) {
        QByteArray r = base;
        if (c.type == Stored::Float)
            PutFloat(r, c.offset, float(c.stored));
        else
            Put32(r, c.offset, uint32_t(int32_t(c.stored)));
        const QByteArray checked = ValidateObjectRecord(*FindObjectRecordCodec(tag), RecordView(r.constData(), r.size()));
        const std::unique_ptr<Object> s = read(checked);
        ASSERT_TRUE(s) << c.offset;
        EXPECT_EQ(c.get(*s), c.expected) << "offset " << c.offset;
    }
}
}
