#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QPushButton;
class QTabWidget;
class QToolButton;
class TExportMemo;
class TMainForm;
struct TEditListSettings;

// The editor's tab "Create Other Lists": the CSS ":root" rule and the GIMP
// palette of the open list or of the stack colours, each generated into an
// editable text box and saved after a test of its first line.
//
// The colours, the notation (the main window's CopyAs) and the alpha value
// (its spAlpha) are read from the main window at the moment of each click;
// the texts stay as they are until the next click, whatever changes in the
// list or the stacks meanwhile. Without a main window (a test of the editor
// alone) there are no stack colours and no notation.
// Handlers are public so that the editor, and tests, run them as the user's
// action would; Qt calls each of them through RunGuarded.
class TExportPage : public QWidget
{
    Q_OBJECT

public:
    explicit TExportPage(TMainForm *mainForm, QWidget *parent = nullptr);

    void btnCreateCSSRootClick();
    void cbShowPercClick();
    void cbShowAlphaClick();
    void btnSaveCSSRootClick();
    void btnClearCSSClick();
    void btnCreateGIMPPaletteClick();
    void btnSaveGIMPClick();
    void btnClearGIMPClick();
    // Moves cbCreateFrom onto the button panel of the page now shown.
    void PageControl2Change();

    // The editor's settings of this tab: the source is read back at
    // creation (an index outside the list chooses no source); "show %" and
    // "show Alpha" are only written, so they start unticked every time.
    void ApplySettings(const TEditListSettings &settings);
    void CollectSettings(TEditListSettings &settings) const;

    QTabWidget *PageControl2 = nullptr;
    QWidget *tabCSS = nullptr;
    QWidget *tabGIMP = nullptr;
    TExportMemo *CSSMemo = nullptr;
    QFrame *pnRoot = nullptr;
    QPushButton *btnCreateCSSRoot = nullptr;
    QToolButton *btnSaveCSSRoot = nullptr;
    QCheckBox *cbShowPerc = nullptr;
    QCheckBox *cbShowAlpha = nullptr;
    QPushButton *btnClearCSS = nullptr;
    TExportMemo *GIMPMemo = nullptr;
    QFrame *pnGimp = nullptr;
    QPushButton *btnCreateGIMPPalette = nullptr;
    QToolButton *btnSaveGIMP = nullptr;
    QPushButton *btnClearGIMP = nullptr;
    // Shared by both pages: "source: Current Color List" (0) or "source:
    // Stack Colors" (1). Its item index is one of the editor's settings.
    QComboBox *cbCreateFrom = nullptr;

private:
    void CreateControls();
    template<typename Sender, typename Signal>
    void Bind(Sender *sender, Signal signal, void (TExportPage::*handler)());

    // The main window given at creation, else the application's one.
    TMainForm *Main() const;

    TMainForm *m_mainForm;
};
