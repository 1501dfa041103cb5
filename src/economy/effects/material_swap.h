// Lends some renderers another material, and gives them their own back.
#pragma once

#include "economy/placed/build_item.h"

namespace economy {

class MaterialSwap {
public:
    /// Ends the loan before, if there is one.
    void Lend(const Renderers& renderers, Shader shader) {
        Restore();
        for (const Handle<Renderer>& renderer : renderers) {
            loans.push_back({renderer, renderer->material});
            renderer->material.shader = shader;
        }
    }

    void SetFloat(std::string_view property, float value) const {
        for (const Loan& loan : loans) {
            if (loan.renderer) loan.renderer->material.SetFloat(property, value);
        }
    }

    void Restore() {
        for (const Loan& loan : loans) {
            if (loan.renderer) loan.renderer->material = loan.own;
        }
        loans.clear();
    }

    bool IsLent() const { return !loans.empty(); }

private:
    struct Loan {
        Handle<Renderer> renderer;
        Material own;
    };

    std::vector<Loan> loans;
};

}  // namespace economy
