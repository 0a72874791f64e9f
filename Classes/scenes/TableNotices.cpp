/*
 * Collects non-empty texts in arrival order, joins the first few with newlines and forgets the
 * rest.
 */
#include "scenes/TableNotices.h"

namespace poker {

void TableNotices::post(std::string text) {
    if (!text.empty()) pending_.push_back(std::move(text));
}

std::string TableNotices::take(int maxLines) {
    std::string message;
    // With maxLines 2, texts a, b, c give a and b.
    for (std::size_t i = 0; i < pending_.size() && static_cast<int>(i) < maxLines; ++i) {
        if (!message.empty()) message += '\n';
        message += pending_[i];
    }
    pending_.clear();
    return message;
}

}  // namespace poker
