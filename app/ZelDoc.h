// SPDX-License-Identifier: MIT
// The document: holds nothing, so it is never modified and never asks to save.
#pragma once

#include "Doc.h"

class CZelDoc : public CDocument {
public:
    static constexpr const char* kClassName = "CZelDoc";
    const CRuntimeClass* GetRuntimeClass() const override { return RUNTIME_CLASS(CZelDoc); }
    BOOL OnNewDocument() override { return CDocument::OnNewDocument(); }
    void Serialize(CArchive&) override {}
};
