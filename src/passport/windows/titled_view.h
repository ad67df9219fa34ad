#pragma once

#include "passport/windows/base_view.h"

namespace passport {

/// A window headed by the maker's logo or, where the service hides that, by a title.
class TitledView : public BaseView {
public:
    static void Describe(engine::TypeInfo<TitledView>& type);

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Node> titleLogo;

protected:
    /// Makes the title panel's buttons go back a window, and cancel the login.
    void BindBackAndClose();
    void ShowTitle(std::string title);
};

}  // namespace passport
