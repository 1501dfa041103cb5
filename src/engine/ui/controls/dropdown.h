// One choice out of a list that unfolds over everything else.
#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

class Text;

class Dropdown : public Control {
public:
    /// Raised only when the value changes.
    Signal<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    int Value() const { return value; }
    /// Kept among the options.
    void SetValue(int index);

    void Open();
    void Close();
    bool IsOpen() const { return static_cast<bool>(overlay); }
    /// Folds whichever list is open, as a tap beside it would. False if none was.
    static bool CloseOpenOne();

    void Bind(Fields& fields) override;

protected:
    void OnWake() override { ShowCaption(); }
    void OnDisable() override;
    void OnTap() override { Open(); }

private:
    void ShowCaption();
    int Nearest(int index) const;
    Handle<Node> AddOption(Handle<Node> pattern, int index);

    Handle<Text> caption;
    /// Hidden, and copied on opening. Its Toggle is the pattern for the options.
    Handle<Node> menu;
    std::vector<std::string> options;
    int value = 0;
    Handle<Node> overlay;
};

}  // namespace engine
