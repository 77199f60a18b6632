#pragma once

#include <QStringList>
#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class TEditListForm;
class TImportPreviewModel;

// The editor's tab "Import Color Lists": a source file (a hexadecimal colour
// text, a GIMP palette or a style sheet with ":root" rules) shown in a
// read-only pane, converted into colour-list lines (ConvertedList) that a
// preview and a text pane show, and saved as a new colour list, optionally
// opened at once.
//
// The source that the conversions read is ImportLines; after each conversion
// and each refused file it is again what the source pane shows.
//
// The page lives on the editor window: it takes its settings (separator,
// word wrap, preview column widths) from the window's settings record and
// keeps them there, follows the window's "Show Color Values" and notation
// controls, and receives files dropped on the window while it is shown.
// Handlers are public so that tests run them as the user's action would; Qt
// calls each of them through RunGuarded.
class TImportPage : public QWidget
{
    Q_OBJECT

public:
    TImportPage(TEditListForm &form, QWidget *parent = nullptr);

    void btnOpenFileClick();
    void btnConvertClick();
    void btnSwapConvertClick();
    void btnImportGimpClick();
    void btnImportOKlchClick();
    void cbWordWrapChange();
    void btnClear1Click();
    void btnClear2Click();
    void btnSaveNewListClick();
    void btnSaveLoadNewListClick();
    // A file dropped on the window while this tab is shown.
    void SourceDropped(const QString &fileName);

    // Name-first and code-first conversion of the source.
    void Convert();
    void SwapConvert();
    // The save buttons are enabled while ConvertedList holds a line; run at
    // idle time and after every command of the tab.
    void RefreshImportButtons();

    TImportPreviewModel *PreviewModel() const { return m_model; }

    QLineEdit *Edit2 = nullptr;
    QCheckBox *cbWordWrap = nullptr;
    QPlainTextEdit *HEXMemo = nullptr;
    QTabWidget *PC2 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QTableView *ListView1 = nullptr;
    QPlainTextEdit *RGBMemo = nullptr;
    QPushButton *btnOpenFile = nullptr;
    QLabel *Label3 = nullptr;
    QComboBox *cbSeparator = nullptr;
    QPushButton *btnConvert = nullptr;
    QPushButton *btnSwapConvert = nullptr;
    QPushButton *btnImportGimp = nullptr;
    QPushButton *btnImportOKlch = nullptr;
    QPushButton *btnClear1 = nullptr;
    QPushButton *btnSaveNewList = nullptr;
    QPushButton *btnSaveLoadNewList = nullptr;
    QPushButton *btnClear2 = nullptr;
    QLabel *Label7 = nullptr;

private:
    void CreateControls();
    void ConnectHandlers();
    // The source pane, the path box and ImportLines show the file; the
    // preview shows no rows (ConvertedList keeps the last result).
    void ShowSource(const QString &fileName, const QStringList &lines);
    // ConvertedList := lines; the text pane, the count and the preview follow.
    void ShowConvertedList(const QStringList &lines);
    // A conversion's result, when it gave one, becomes ConvertedList.
    void TakeConversion(const std::optional<QStringList> &converted);
    // Saves ConvertedList; the file name when it was written.
    QString SaveConvertedList();

    TEditListForm &m_form;
    TImportPreviewModel *m_model = nullptr;
    // The lines the source pane shows (it is read-only, so they are its text).
    QStringList m_shownLines;
};
