// SPDX-License-Identifier: MIT
// The window program's texts in the user's language, from the program's
// gettext catalogue: set up once, before the window opens.
#pragma once

// The catalogues are looked for beside the program, or in `folder`.
void SetUpLanguage(const char* folder = nullptr);
