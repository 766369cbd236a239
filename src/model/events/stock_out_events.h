#pragma once

// Registers the stock-out events (transfers out included), weighing, adjustment and old scanning events with the event
// list's factory.
void RegisterStockOutEvents();
