// SPDX-License-Identifier: MIT
// A screen reader on this desktop reads a focused combo box by its label
// and role only, without the item chosen: "Name: combo box". The label of
// each combo box of a dialog is therefore read with the choice ("Name:
// PDF"), kept up to date as the choice changes; its text on screen stays.
#pragma once

class QWidget;

void AfxNameCombosByChoice(QWidget* dialog);
