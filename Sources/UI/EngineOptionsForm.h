#pragma once

#include "EngineSetup.h"

#include <QWidget>

// The options of one detected engine as a form: a number box for each
// spin, a tick for each check and for each button (pressed at the start
// of every game), a list for each combo, a line for each string. Each
// change is kept at once. Its fields are named "option:" and the option's name.
class EngineOptionsForm : public QWidget
{
    Q_OBJECT

public:
    explicit EngineOptionsForm(const DetectedEngine& engine, QWidget* pParent = nullptr);

private:
    QWidget* createField(const EngineOption& option);

    EngineSetup m_setup;
};
