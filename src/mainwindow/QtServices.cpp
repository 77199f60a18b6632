/*
 * Implements the service interfaces with Qt: dialogs, standard folders, the desktop's launcher,
 * random numbers and sleeping. A QtServices object owns one of each and publishes their addresses
 * through Services() until it is destroyed. File dialogs share one path: the mode is set, the
 * request is applied, the dialog runs, and the answer is turned back into the request's terms,
 * with filters counted from 1. Cancelling a file or colour dialog gives an empty optional.
 */
#include "QtServices.h"

#include "controls/QtColor.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

namespace {

QWidget *dialogParent()
{
    // Null when no window of the program is active; the dialog then opens without a parent.
    return QApplication::activeWindow();
}

QString withSeparator(const QString &folder)
{
    // Converted first, so that the test below compares native separators and a root such as "C:/"
    // does not end in two.
    QString f = QDir::toNativeSeparators(folder);
    if (!f.endsWith(QDir::separator()))
        f += QDir::separator();
    return f;
}

void prepareFileDialog(QFileDialog &dialog, const FileDialogRequest &request)
{
    dialog.setWindowTitle(request.title);
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    // The filters before the name: choosing a filter in a save dialog swaps
    // the extension of the name already there for the filter's ("undo3.dat"
    // under "All Files (*.*)" would become "undo3.*"), and the name given is
    // the one to show.
    const QStringList filters = DialogNameFilters(request.filter);
    // Without filters there is nothing to select, and qBound would get an upper limit below its
    // lower one.
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // Forces the 1-based index into range: with three filters, 0 selects the first and 7 the
        // third.
        const int index = qBound(1, request.filterIndex, int(filters.size()));
        dialog.selectNameFilter(filters.at(index - 1));
    }
    // The request writes the extension with its dot, as ".kll"; the dialog is given "kll".
    QString suffix = request.defaultExtension;
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
}

std::optional<FileDialogResult> runFileDialog(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    FileDialogResult result;
    result.fileName = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    // Finds the chosen filter's position and counts it from 1 again; a filter that is not in the
    // list counts as the first.
    const int index = int(dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
    result.filterIndex = index < 0 ? 1 : index + 1;
    return result;
}

} // namespace

QStringList DialogNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Reads the parts in pairs of description and patterns; a last part without a partner is
    // dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        QString patterns = parts.at(i + 1).trimmed();
        // Qt separates patterns by blanks. "Images|*.png;*.bmp" becomes "Images (*.png *.bmp)",
        // while "Color List (*.kll)|*.kll" already ends in its patterns and stays as it is.
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString tail = QLatin1Char('(') + patterns + QLatin1Char(')');
        out << (description.endsWith(tail) ? description : description + QLatin1Char(' ') + tail);
    }
    return out;
}

void QtPrompts::Information(const QString &text, const QString &title)
{
    QMessageBox::information(dialogParent(), title, text, QMessageBox::Ok);
}

bool QtPrompts::ConfirmYesNo(const QString &text, const QString &title)
{
    // No is the default button, so pressing Enter straight away does not confirm.
    return QMessageBox::question(dialogParent(), title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

bool QtPrompts::ConfirmOkCancel(const QString &text, const QString &title)
{
    // Cancel is the default here for the same reason.
    return QMessageBox::question(dialogParent(), title, text, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Cancel)
           == QMessageBox::Ok;
}

void QtPrompts::Error(const QString &text, const QString &title)
{
    QMessageBox::critical(dialogParent(), title, text, QMessageBox::Ok);
}

void QtPrompts::Message(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok, dialogParent());
    box.exec();
}

bool QtPrompts::InputQuery(const QString &caption, const QString &prompt, QString &value)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(dialogParent(), caption, prompt, QLineEdit::Normal, value, &ok);
    // After a cancel the caller's value keeps its default text.
    if (ok)
        value = answer;
    return ok;
}

std::optional<FileDialogResult> QtPrompts::OpenFile(const FileDialogRequest &request)
{
    QFileDialog dialog(dialogParent());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    prepareFileDialog(dialog, request);
    return runFileDialog(dialog);
}

void PrepareSaveFileDialog(QFileDialog &dialog, const FileDialogRequest &request)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's option is the negative of the request's flag: it switches the overwrite question off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    prepareFileDialog(dialog, request);
}

std::optional<FileDialogResult> QtPrompts::SaveFile(const FileDialogRequest &request)
{
    QFileDialog dialog(dialogParent());
    PrepareSaveFileDialog(dialog, request);
    return runFileDialog(dialog);
}

std::optional<TGraphicsColor> QtPrompts::ChooseColor(const ColorDialogRequest &request)
{
    // Custom colours belong to QColorDialog as a whole, so they are set before the dialog is
    // built. Colours beyond its slots are ignored, and slots without a new colour keep their
    // earlier one.
    const int count = QColorDialog::customCount();
    for (int i = 0; i < count && i < request.customColors.size(); ++i)
        QColorDialog::setCustomColor(i, GraphicsColorToQColor(request.customColors.at(i)));
    QColorDialog dialog(GraphicsColorToQColor(request.color), dialogParent());
    dialog.setWindowTitle(request.title);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return QColorToGraphicsColor(dialog.selectedColor());
}

QString QtFolders::ProgramFolder()
{
    // Needs a living application object, from which Qt takes the path.
    return withSeparator(QCoreApplication::applicationDirPath());
}

QString QtFolders::UserDataFolder()
{
    // The generic location adds no application name, so the subfolder is appended here;
    // withSeparator makes its slash native.
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                         + QStringLiteral("/Spectrelle"));
}

QString QtFolders::CurrentFolder()
{
    return withSeparator(QDir::currentPath());
}

bool QtLauncher::OpenDocument(const QString &path)
{
    // fromLocalFile keeps characters such as "#" part of the file name; parsed as a URL,
    // "list#2.kll" would lose its end to a fragment.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtLauncher::OpenUrl(const QString &url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

bool QtLauncher::StartProcess(const QString &program, const QStringList &arguments)
{
    // The detached process goes on after the program ends; the result tells only whether it
    // started.
    return QProcess::startDetached(program, arguments);
}

int QtChance::Random(int range)
{
    // The upper bound is exclusive, so a range of 6 gives 0 to 5. An empty or negative range gives
    // 0 without asking the generator.
    return range <= 0 ? 0 : int(QRandomGenerator::global()->bounded(range));
}

void QtChance::Pause(int milliseconds)
{
    // A negative time cast to unsigned would become an enormous sleep. The calling thread is
    // blocked, including its event loop.
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

QtServices::QtServices()
    : m_previous(Services())
{
    // m_previous was copied in the initialiser list, before this overwrites the set. The pointers
    // refer to members, so this object must outlive their use.
    Services() = TServices{&m_prompts, &m_folders, &m_launcher, &m_chance, &m_tray};
}

QtServices::~QtServices()
{
    // Runs before the members are destroyed, so Services() does not point at dead objects.
    Services() = m_previous;
}
