// SPDX-License-Identifier: MIT
// Qt's own texts (its file, print and message dialogs) in the user's
// language, where its translations are installed.
#pragma once

void AfxLoadToolkitTranslations();
