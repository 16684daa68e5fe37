#pragma once
// The record handed to the next scene with a load request; the game's records derive from it.
namespace Corvex {

class LoadSceneData {
public:
    virtual ~LoadSceneData() = default;

    // Whether the synchronous load first releases resources that nothing references any more.
    bool isUnloadUnusedAssets = true;
};

}  // namespace Corvex
