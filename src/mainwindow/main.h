#pragma once

#include <QMainWindow>

// The main window. Its controls and handlers arrive piece by piece; for now it
// is the empty frame the program starts with.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
};
