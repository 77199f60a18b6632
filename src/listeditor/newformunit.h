#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TMainForm;

// The new-list dialog: makes a new colour list, empty or from the 16 stack
// colours, and can make it the open list at once; or appends the stack
// colours to the open list. Created once at start-up (after the main window,
// whose stacks and open list it works with), shown and hidden beside the main
// window by its button; closing it only hides it.
//
// Handlers are public so that the main window, and tests, run them as the
// user's action would; Qt calls each of them through RunGuarded.
class TNewListForm : public QWidget
{
    Q_OBJECT

public:
    explicit TNewListForm(TMainForm &mainForm, QWidget *parent = nullptr);

    // The stack text of the main window's slots ("color 1,R G B/...").
    QString BuildStackText() const;

    void FormCreate();
    void FormShow();
    void FormDeactivate();
    void FormClose();
    void BtnEmptyListClick();
    void BtnListwStackColorsClick();
    void BtnAppendStackColorsClick();
    // Also called by the main window when it goes to the tray.
    void BtnCloseClick();

    QGroupBox *GroupBox1 = nullptr;
    QPushButton *BtnEmptyList = nullptr;
    QPushButton *BtnListwStackColors = nullptr;
    QCheckBox *cbActivate = nullptr;
    QPushButton *BtnAppendStackColors = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lbNewColorList = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *lbCurrentName = nullptr;
    QPushButton *BtnClose = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void CreateControls();
    void ShowCurrentListName();
    // The steps after a new list was written: it becomes the open list when
    // "Make the new Color List active" is ticked.
    void ActivateNewList(const QString &fileName);

    TMainForm &m_mainForm;
};
