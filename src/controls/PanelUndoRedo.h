#pragma once

#include "colour/GraphicsColor.h"
#include "controls/ColorUndoMemory.h"

#include <QList>
#include <QWidget>

class QKeyEvent;
class QPaintEvent;

// A panel that shows a colour and remembers the colours it showed before:
// assigning a different colour records the one it replaces (see
// TColorUndoMemory). It takes the focus (Tab stop) and, while focused, Ctrl+Z
// undoes and Ctrl+Y redoes one step. The main window keeps one hidden
// instance, pnUndoRedo, as its colour undo memory.
class TPanelUndoRedo : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int MaxUndoSteps READ MaxUndoSteps WRITE SetMaxUndoSteps)

public:
    // A new panel keeps at most 100 steps.
    explicit TPanelUndoRedo(QWidget *parent = nullptr);

    TGraphicsColor Color() const { return m_memory.Color(); }
    void SetColor(TGraphicsColor New);

    void Undo();
    void Redo();
    void ClearHistory();
    TGraphicsColor UndoColor(int I) const { return m_memory.UndoColor(I); }
    void TrimUndoList() { m_memory.TrimUndoList(); }

    int UndoCount() const { return m_memory.UndoCount(); }
    int RedoCount() const { return m_memory.RedoCount(); }
    int MaxUndoSteps() const { return m_memory.MaxUndoSteps(); }
    void SetMaxUndoSteps(int steps) { m_memory.SetMaxUndoSteps(steps); }
    bool Restoring() const { return m_memory.Restoring(); }

    // The remembered colours, oldest first (what "Save Undo Colors" writes).
    const QList<TGraphicsColor> &UndoColors() const { return m_memory.UndoList(); }
    const TColorUndoMemory &Memory() const { return m_memory; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    TColorUndoMemory m_memory;
};
