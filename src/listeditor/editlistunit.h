#pragma once

#include <QWidget>

// The colour-list editor window. Created once at start-up, shown beside the
// main window on request.
class TEditListForm : public QWidget
{
    Q_OBJECT

public:
    explicit TEditListForm(QWidget *parent = nullptr);
};
