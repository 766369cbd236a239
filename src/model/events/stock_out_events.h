#pragma once

// Registers the stock-out, weighing, adjustment and old scanning events with the event list's factory.
void RegisterStockOutEvents();
