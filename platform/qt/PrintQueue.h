// SPDX-License-Identifier: MIT
// What the print service says of a queue and of the job sent to it. Qt's
// printer hands its finished document to the service and drops the answer;
// these ask the service themselves, so that a job it refused is never
// reported as printed.
#pragma once

#include "AfxTypes.h"

class QString;

// Whether the queue is there and takes jobs now; false with the reason.
bool AfxQueueTakesJobs(const QString& queue, CString& why);

// Whether the service took the job the printer just sent; false with the
// service's reason. Asked right after the printer's document has ended, on
// the same thread: the service's last answer to this thread is that job's.
bool AfxQueueTookJob(CString& why);
