// SPDX-License-Identifier: MIT
#include "PrintQueue.h"

#include <cups/cups.h>

#include <QString>
#include <string>

namespace {

// The service's own words, without the full stop the message adds.
CString LastServiceError() {
    std::string text = cupsLastErrorString() ? cupsLastErrorString() : "";
    // Strips dots and spaces in any mix, so "Not possible. " ends as "Not possible"; text of
    // nothing else falls to the stock sentence.
    while (!text.empty() && (text.back() == '.' || text.back() == ' ')) {
        text.pop_back();
    }
    return text.empty() ? CString("The print service refused the job") : CString(text);
}

// Why the queue's keeper closed it ("cupsreject -r"), or "".
std::string StateMessage(const char* queue) {
    char uri[HTTP_MAX_URI];
    // Assembled with encoding rather than by joining strings, so that a queue name with a space
    // still makes a valid address: "Front Desk" becomes "Front%20Desk".
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", queue);
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    // cupsDoRequest frees the request itself; only the response is left to delete here.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    ipp_attribute_t* message =
        response ? ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT) : nullptr;
    const char* text = message ? ippGetString(message, 0, nullptr) : nullptr;
    // Copied before the response is deleted, as the text belongs to it.
    std::string said = text ? text : "";
    ippDelete(response);
    return said;
}

// Whether the print service answers at all: without it every queue looks
// missing.
bool ServiceAnswers() {
    // Tries for at most 5000 milliseconds, so a service that does not answer cannot hold the
    // caller longer.
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                5000, nullptr);
    if (!http) {
        return false;
    }
    httpClose(http);
    return true;
}

}  // namespace

bool AfxQueueTakesJobs(const QString& queue, CString& why) {
    const QByteArray name = queue.toLocal8Bit();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (!dest) {
        // A null destination has several causes, told apart in turn: no service at all, an error
        // the service reported, or simply no queue of that name.
        if (!ServiceAnswers()) {
            why = "The print service is not running";
            return false;
        }
        why = cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE
                  ? LastServiceError()
                  : CString("The printer " + name.toStdString() + " is not there");
        return false;
    }
    const char* accepting =
        cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    // Only an explicit "false" closes the queue; one that does not state the option counts as
    // open. The value points into dest, so it is read before dest is freed.
    const bool takes = !accepting || std::string(accepting) != "false";
    if (!takes) {
        why = "The printer " + name.toStdString() + " is not accepting jobs";
        // The extra request is made only for a closed queue, and an empty reason adds no colon.
        if (const std::string reason = StateMessage(name.constData()); !reason.empty()) {
            why += ": " + reason;
        }
    }
    cupsFreeDests(1, dest);
    return takes;
}

bool AfxQueueTookJob(CString& why) {
    // IPP success codes end at this one and its error codes lie above it, so a job taken with a
    // remark still counts as taken.
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        why = LastServiceError();
        return false;
    }
    return true;
}
