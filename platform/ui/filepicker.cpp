/*
 * Asks the user for one existing file and returns its path. Each request goes to the picker held
 * in a single process-wide slot or, when that is empty, to a Qt dialog with German labels.
 */
#include "platform/ui/filepicker.h"

#include <QFileDialog>
#include <QFileInfo>

namespace qb {

namespace {

OpenFilePicker &pickerSlot()
{
    static OpenFilePicker picker;
    return picker;
}

std::optional<QString> runOpenDialog(QWidget *parent, const OpenFileRequest &r)
{
    QFileDialog dialog(parent, QStringLiteral("Öffnen"), r.initialDir);
    // Qt's own dialog is used because native ones may ignore the label texts set below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt reads the patterns from the last pair of brackets, so "Protkolldatei (TXT) (*.TXT)" still
    // filters by *.TXT.
    dialog.setNameFilter(r.filterName + QStringLiteral(" (") + r.pattern + QStringLiteral(")"));
    dialog.setDefaultSuffix(r.defaultExt);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Ö&ffnen"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> pickOpenFile(QWidget *parent, const OpenFileRequest &request)
{
    const OpenFilePicker &picker = pickerSlot();
    return picker ? picker(parent, request) : runOpenDialog(parent, request);
}

void setOpenFilePicker(OpenFilePicker picker)
{
    pickerSlot() = std::move(picker);
}

} // namespace qb
