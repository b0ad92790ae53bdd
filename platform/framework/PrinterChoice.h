// SPDX-License-Identifier: MIT
// The printer chosen in Print Setup, which the application keeps for the run.
#pragma once

#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>
#include <functional>
#include <memory>

struct CPrinterChoice {
    std::unique_ptr<QPrinter> printer;  // made on first use
    // The print service's queues; tests put printers of their own here.
    std::function<QStringList()> listPrinters = [] {
        return QPrinterInfo::availablePrinterNames();
    };
};
