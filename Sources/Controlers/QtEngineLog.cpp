/*
 * Defines the engine log category, enabled from warnings up by default.
 */
#include "QtEngineLog.h"

Q_LOGGING_CATEGORY(engineLog, "sixtyfour.engine", QtWarningMsg)
