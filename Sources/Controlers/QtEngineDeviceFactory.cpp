/*
 * Gives the abstract device factory its destructor, defaulted out of line.
 */
#include "QtEngineDeviceFactory.h"

QtEngineDeviceFactory::~QtEngineDeviceFactory() = default;
