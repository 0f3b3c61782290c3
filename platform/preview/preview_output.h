#pragma once

#include "report/document.h"

#include <optional>

/// The preview's commands that write or read a file. Each does nothing when the user cancels, and raises on failure.
namespace vortil {

struct PdfOptions {
    QString author;
    bool overwritePrompt = true;
};

std::vector<int> allPages(const report::Document& document);
std::optional<std::vector<int>> askForPages(const report::Document& document, int currentPage);

void exportWithProgress(const report::Document& document, const std::vector<int>& pages, const QString& path,
                        const PdfOptions& pdf);
void askAndExport(const report::Document& document, const std::vector<int>& pages, const PdfOptions& pdf);
void askAndSave(const report::Document& document);
std::optional<report::Document> askAndLoad();

} // namespace vortil
