#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its root objects in order. Each load gets a new handle.
class Scene {
public:
    std::string name;
    int buildIndex = -1;
    int handle = 0;
    bool isLoaded = true;

    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const { return roots_; }
    bool IsValid() const { return isLoaded; }

private:
    friend class Runtime;
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class SceneLoader;
    std::vector<GameObject*> roots_;
    bool unloading_ = false;  // its roots go all at once, not one by one
};

}  // namespace engine
