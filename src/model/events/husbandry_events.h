#pragma once

// Registers the shearing, management, housing-move and unit-move events with the event list's factory.
void RegisterHusbandryEvents();
