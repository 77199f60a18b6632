#pragma once

#include <QWidget>

// The modules dialog: chooses which module panels the main window shows.
// Created once at start-up, shown beside the main window on request.
class TModuleForm : public QWidget
{
    Q_OBJECT

public:
    explicit TModuleForm(QWidget *parent = nullptr);
};
