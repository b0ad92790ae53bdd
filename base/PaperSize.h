// The papers a printed document is laid out for.
#pragma once

enum class PaperSize { A4, Letter };
