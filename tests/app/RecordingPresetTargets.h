#pragma once
// Preset targets that record every setter call, in order, as text.
#include "app/CPresetTargets.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

inline std::string Hex(COLORREF c) { return QString::asprintf("%06X", unsigned(c)).toStdString(); }
inline std::string Flt(float f) { return QString::number(double(f), 'g', 3).toStdString(); }

class RecordingTargets : public CPresetTargets {
public:
    bool Supports(uint32_t setters) const override { return (setters & ~supported) == 0; }
    int32_t CurrentKind() const override { return kind; }

    void SetSelectionShadow(COLORREF c, int32_t dx, int32_t dy, int32_t a, BOOL soft, BOOL persp) override
    {
        Log("Shadow " + Hex(c) + " " + N(dx) + "," + N(dy) + " a" + N(a) + (soft ? " soft" : " hard") + (persp ? " persp" : ""));
    }
    void SetCastShadow(int32_t style, float dark, COLORREF c, int32_t dx, int32_t dy, float sx, float sy) override
    {
        Log("Cast " + N(style) + " d" + Flt(dark) + " " + Hex(c) + " " + N(dx) + "," + N(dy) + " " + Flt(sx) + "x" + Flt(sy));
    }
    void SetBevelShadow(int32_t e, int32_t s, COLORREF c, int32_t off, int32_t in, int32_t ang, int32_t g) override
    {
        Log("Bevel " + N(e) + "/" + N(s) + " " + Hex(c) + " off" + N(off) + " " + N(in) + " " + N(ang) + " " + N(g));
    }
    void SetGlossEffect(int32_t s) override { Log("Gloss " + N(s)); }
    void SetExtrudeEffect(int32_t d, int32_t x, int32_t y, int32_t z, int32_t f, int32_t p, COLORREF c, BOOL o) override
    {
        Log("Extrude " + N(d) + " " + N(x) + "," + N(y) + "," + N(z) + " f" + N(f) + " p" + N(p) + " " + Hex(c) + (o ? " outline" : ""));
    }
    void SetFancy3DEffect(int32_t d, COLORREF a, COLORREF b) override { Log("Fancy " + N(d) + " " + Hex(a) + " " + Hex(b)); }
    void SetSelectedCurveBrush(int32_t s, int32_t w) override { Log("Brush " + N(s) + " w" + N(w)); }
    void SetSelectionFillColor(COLORREF c, int32_t t) override { Log("Fill " + Hex(c) + " t" + N(t)); }
    void SetSelectionGradientFill(int32_t i) override { Log("Gradient " + N(i)); }
    void WriteStyleTemplate(const StyleTemplateFields& f) override
    {
        style = f;
        std::string s = "Template type" + N(f.nFillType);
        s += f.nFillType == 1 ? " " + Hex(f.clrFill)
                              : " " + Hex(f.clrGradient1) + ">" + Hex(f.clrGradient2) + " a" + N(f.byAlpha1) + "/" + N(f.byAlpha2) +
                                    " s" + N(f.nGradientStyle) + " ang" + N(f.nGradientAngle);
        s += " fx" + N(f.nEffect);
        if (f.bShadowColor)
            s += " sh" + Hex(f.clrShadow);
        if (f.bShadowAlpha)
            s += " sa" + N(f.byShadowAlpha);
        Log(s);
    }
    void ApplyStyleToSelection() override { Log("ApplyStyle"); }
    void SetTextBullet(BOOL on, int32_t k, int32_t s) override { Log("Bullet " + N(on) + " " + N(k) + " " + N(s)); }
    void SetSelectionLineColor(COLORREF c, BOOL conn) override { Log("LineColor " + Hex(c) + (conn ? " +conn" : "")); }
    void SetSelectionLineWidth(int32_t w, BOOL conn) override { Log("LineWidth " + N(w) + (conn ? " +conn" : "")); }
    void SetSelectionLineStyle(int32_t s) override { Log("LineStyle " + N(s)); }
    void SetSelectionShadowColor(COLORREF c) override { Log("ShadowColor " + Hex(c)); }
    void SetLineTemplateNoOutline(BOOL on) override { Log(on ? "NoOutline on" : "NoOutline off"); }
    void ApplyLineStyleToSelection() override { Log("ApplyLineStyle"); }
    void ApplyHatchFill(int32_t p, int32_t w, int32_t h) override { Log("Hatch " + N(p) + " " + N(w) + "x" + N(h)); }
    void ApplyTextureFill(const CString& path) override { Log("Texture " + path.ToQString().toStdString()); }
    void ApplyFontName(const CString& face) override { Log("FontName " + face.ToQString().toStdString()); }
    void ApplyFontSize(int32_t size) override { Log("FontSize " + N(size)); }
    FormCellStyle* EditedFormCell() override { return hasCell ? &cell : nullptr; }
    void FormCellChanged() override { Log("CellRepaint"); }
    void ShowSymbolFolder(int32_t lib, const CString& root, const CString& folder, const CString& name) override
    {
        Log("Folder " + N(lib) + " " + root.ToQString().toStdString() + " " + folder.ToQString().toStdString() + " " +
            name.ToQString().toStdString());
    }

    std::vector<std::string> Take() { return std::exchange(log, {}); }

    uint32_t supported = ~0u;
    int32_t kind = 4;
    bool hasCell = false;
    FormCellStyle cell;
    StyleTemplateFields style;
    std::vector<std::string> log;

private:
    static std::string N(int v) { return std::to_string(v); }
    void Log(const std::string& s) { log.push_back(s); }
};

