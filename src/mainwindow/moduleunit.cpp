#include "moduleunit.h"

TModuleForm::TModuleForm(QWidget *parent)
    : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("ModuleForm"));
    setWindowTitle(QStringLiteral("Modules"));
}
