#pragma once

namespace passport {

/// What every controller needs of its window.
class IBaseView {
public:
    virtual void ShowLoading() = 0;
    virtual void HideLoading() = 0;

protected:
    ~IBaseView() = default;
};

}  // namespace passport
