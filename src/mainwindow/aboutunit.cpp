/*
 * Builds the About dialog in code: two tabs, one on the program and one on the software it is made
 * with, above an OK button. The constructor creates the controls first, then connects the buttons,
 * and last fills in the texts, because the later steps use the pointers set by the first. Link
 * clicks go through RunGuarded to the launcher of Services(), while OK simply accepts the dialog.
 * The dialog is placed on the desktop again at each show.
 */
#include "aboutunit.h"

#include "Guarded.h"
#include "ModalDialog.h"
#include "Services.h"

#include <QFont>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Used both as the target of the click and as the button's tooltip, so the two cannot differ.
const QString QtSite = QStringLiteral("https://www.qt.io/");
const QString CppSite = QStringLiteral("https://isocpp.org/");

// The program in three paragraphs: its name and the notations in bold, the
// two picking tools in italics, all in dark grey.
QString DescriptionHtml()
{
    return QStringLiteral(
        "<div style=\"color:#404040\">"
        "<p><b>Spectrelle</b> is a small but powerful Windows program to extract colors from your screen "
        "with its built-in <i>magnifying glass</i> or <i>color picker</i>.</p>"
        "<p>It can copy colors as <b>Hex</b>, <b>Decimal</b>, <b>RGB</b>, <b>OKLCH</b>, <b>CMYK</b> or "
        "<b>HSV</b> values and save colors to a stack for later use.</p>"
        "<p>You can create your own color lists, remove duplicate colors, edit names, and sort colors.</p>"
        "</div>");
}

QString SoftwareHtml()
{
    return QStringLiteral(
        "<div style=\"color:#404040\">"
        "<p><b>Spectrelle</b> is written in <b>C++</b> and built with the <b>Qt 6</b> toolkit, "
        "whose widgets make its windows, dialogs and tray icon.</p>"
        "<p>Both are free to use; their web pages tell more.</p>"
        "</div>");
}

// A borderless pane that the user can select and copy from but not edit; its text comes later, in
// FormCreate.
QTextEdit *makeTextPane(QWidget *parent, const char *name)
{
    auto *pane = new QTextEdit(parent);
    pane->setObjectName(QString::fromLatin1(name));
    pane->setReadOnly(true);
    pane->setFrameShape(QFrame::NoFrame);
    return pane;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Buttons in a QDialog are auto-default, so Enter would press whichever has the focus.
    // Switching that off leaves Enter to btnOK, the one button made default.
    button->setAutoDefault(false);
    return button;
}

QLabel *makeLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

// CustomizeWindowHint drops the usual title bar hints, so only those named here are asked for: a
// title and a close button.
TAboutForm::TAboutForm(QWidget *owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About"));
    CreateControls();
    connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button2Click(); }); });
    // The address is a constant of this namespace, so these two lambdas capture nothing; the two
    // above need the form for its click methods.
    connect(btnQtSite, &QPushButton::clicked, this, [] { RunGuarded([] { Services().launcher->OpenUrl(QtSite); }); });
    connect(btnCppSite, &QPushButton::clicked, this, [] { RunGuarded([] { Services().launcher->OpenUrl(CppSite); }); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    FormCreate();
}

void TAboutForm::CreateControls()
{
    auto *layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);

    // Created without a parent: addTab below hands the page to the tab widget, which then owns it
    // and all its controls.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto *first = new QVBoxLayout(TabSheet1);
    lbTitle = makeLabel(TabSheet1, "lbTitle");
    QFont titleFont = lbTitle->font();
    titleFont.setBold(true);
    titleFont.setItalic(true);
    // Doubles the size the label starts with, so the title grows with the user's font: 9 points
    // become 18.
    titleFont.setPointSize(titleFont.pointSize() * 2);
    lbTitle->setFont(titleFont);
    auto *shadow = new QGraphicsDropShadowEffect(lbTitle);
    shadow->setOffset(2, 2);
    shadow->setBlurRadius(4);
    // The label takes ownership of the effect, and a widget holds one effect at a time.
    lbTitle->setGraphicsEffect(shadow);
    first->addWidget(lbTitle);
    RichMemo1 = makeTextPane(TabSheet1, "RichMemo1");
    // The stretch of 1 gives the pane the spare height when the dialog grows; the labels and
    // buttons keep theirs.
    first->addWidget(RichMemo1, 1);
    lbProductName = makeLabel(TabSheet1, "lbProductName");
    lbVersion = makeLabel(TabSheet1, "lbVersion");
    lbNotice = makeLabel(TabSheet1, "lbNotice");
    first->addWidget(lbProductName);
    first->addWidget(lbVersion);
    first->addWidget(lbNotice);
    auto *links = new QHBoxLayout;
    Button1 = makeButton(TabSheet1, "Button1", QStringLiteral("Visit Website"));
    Button1->setToolTip(MakerWebAddress());
    Button2 = makeButton(TabSheet1, "Button2", QStringLiteral("Contact Author"));
    // Shows the plain address, whereas the click opens MakerMailLink(), so a change of contact has
    // to reach both.
    Button2->setToolTip(MakerMailAddress());
    links->addWidget(Button1);
    links->addWidget(Button2);
    links->addStretch();
    first->addLayout(links);
    PageControl1->addTab(TabSheet1, QStringLiteral("Spectrelle"));

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto *second = new QVBoxLayout(TabSheet2);
    RichMemo2 = makeTextPane(TabSheet2, "RichMemo2");
    second->addWidget(RichMemo2, 1);
    auto *sites = new QHBoxLayout;
    btnQtSite = makeButton(TabSheet2, "btnQtSite", QStringLiteral("Qt"));
    btnQtSite->setToolTip(QtSite);
    btnCppSite = makeButton(TabSheet2, "btnCppSite", QStringLiteral("C++"));
    btnCppSite->setToolTip(CppSite);
    sites->addWidget(btnQtSite);
    sites->addWidget(btnCppSite);
    // The stretch after the buttons keeps them at the left; in the OK row it comes first and
    // pushes the button to the right.
    sites->addStretch();
    second->addLayout(sites);
    PageControl1->addTab(TabSheet2, QStringLiteral("Software"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // A child of the dialog, not of a page, so it stays visible on both tabs.
    btnOK = makeButton(this, "btnOK", QStringLiteral("OK"));
    btnOK->setDefault(true);
    buttons->addWidget(btnOK);
    layout->addLayout(buttons);

    resize(460, 380);
}

// Fills controls that CreateControls has made and must not run before it. The version stands in
// two texts here, the version label and the title, which have to be changed together.
void TAboutForm::FormCreate()
{
    lbProductName->setText(QStringLiteral("Product Name: Spectrelle"));
    lbVersion->setText(QStringLiteral("Version: 1.0"));
    lbNotice->setText(QStringLiteral("\u00A9 2025 The Spectrelle Project"));
    lbTitle->setText(QStringLiteral("Spectrelle 1.0"));
    RichMemo1->setHtml(DescriptionHtml());
    RichMemo2->setHtml(SoftwareHtml());
    // The dialog opens on the first tab; this runs at construction only, so a form shown again
    // keeps the tab last used.
    PageControl1->setCurrentIndex(0);
}

void TAboutForm::Button1Click()
{
    Services().launcher->OpenUrl(MakerWebAddress());
}

void TAboutForm::Button2Click()
{
    Services().launcher->OpenUrl(MakerMailLink());
}

// Runs at every show, so a dialog that was moved, closed and shown again returns to the centre.
// The base class handles the event first.
void TAboutForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreOnDesktop(*this);
}
