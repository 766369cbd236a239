#pragma once

// Enters the stock-in events that files hold (purchase, transfer in, wean in, found) in the event list's factory.
void RegisterStockInEvents();
