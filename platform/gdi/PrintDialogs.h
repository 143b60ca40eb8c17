#pragma once
// The print, print-preview and page-setup dialogs over Qt's own, and the application's
// printer settings they start from. Each dialog goes through a replaceable runner, so
// headless tests answer it.
#include <QPrinter>
#include <functional>

class QWidget;

// The application's printer settings (the printer, paper and orientation last chosen).
QPrinter& AppPrinter();

// Shows a dialog on `printer`; true when the user confirmed.
using PrinterDialogRunner = std::function<bool(QPrinter& printer)>;
// Shows the preview of `printer`'s pages, each drawn by `paint`; true when it could be shown.
using PrintPreviewRunner = std::function<bool(QPrinter& printer, const std::function<void(QPrinter*)>& paint)>;

// Installing an empty runner restores Qt's dialog; each returns the previous runner.
PrinterDialogRunner SetPrintDialogRunner(PrinterDialogRunner runner);
PrinterDialogRunner SetPageSetupDialogRunner(PrinterDialogRunner runner);
PrintPreviewRunner SetPrintPreviewRunner(PrintPreviewRunner runner);

// The print dialog without selection, page numbers or print-to-file box.
bool RunPrintDialog(QPrinter& printer, QWidget* parent = nullptr);
bool RunPageSetupDialog(QPrinter& printer, QWidget* parent = nullptr);
// The preview shows two pages side by side.
bool RunPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint, QWidget* parent = nullptr);
