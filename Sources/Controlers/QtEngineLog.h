#pragma once

#include <QLoggingCategory>

// What passes between the program and its engines, for whoever debugs it:
// silent unless QT_LOGGING_RULES turns on "sixtyfour.engine.debug".
Q_DECLARE_LOGGING_CATEGORY(engineLog)
