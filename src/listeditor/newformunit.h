#pragma once

#include <QWidget>

// The new-list dialog: makes a new colour list, empty or from the stacks.
// Created once at start-up, shown beside the main window on request.
class TNewListForm : public QWidget
{
    Q_OBJECT

public:
    explicit TNewListForm(QWidget *parent = nullptr);
};
