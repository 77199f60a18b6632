#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;

// The maker's addresses the about box opens.
inline QString MakerWebAddress() { return QStringLiteral("https://spectrelle.example.org/"); }
inline QString MakerMailAddress() { return QStringLiteral("spectrelle@example.org"); }
// The mail link of "Contact Author": the address with the subject
// "Spectrelle 1.0", its blank encoded.
inline QString MakerMailLink() { return QStringLiteral("mailto:") + MakerMailAddress() + QStringLiteral("?subject=Spectrelle%201.0"); }

// The about box: a page on the program and a page on the software it is
// built with. Created when opened, shown modally, destroyed when closed.
class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutForm(QWidget *owner);

    void FormCreate();
    // "Visit Website".
    void Button1Click();
    // "Contact Author".
    void Button2Click();

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QLabel *lbTitle = nullptr;
    QTextEdit *RichMemo1 = nullptr;
    QLabel *lbProductName = nullptr;
    QLabel *lbVersion = nullptr;
    QLabel *lbNotice = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QTextEdit *RichMemo2 = nullptr;
    QPushButton *btnQtSite = nullptr;
    QPushButton *btnCppSite = nullptr;
    QPushButton *btnOK = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CreateControls();
};
