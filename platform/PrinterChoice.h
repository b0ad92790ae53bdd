// The printer chosen in Print Setup, which the application keeps for the run.
#pragma once

#include <QPrinter>
#include <memory>

struct CPrinterChoice {
    std::unique_ptr<QPrinter> printer;  // made on first use
};
