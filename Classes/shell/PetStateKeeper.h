#pragma once
// What the pet home offers the application so that leaving the game saves the pet: whether the
// home has loaded the stored state yet, and the save itself. The home layer implements it.
class PetStateKeeper {
public:
    virtual ~PetStateKeeper() = default;
    // False until the home has read the stored state; until then it holds only placeholder meters.
    virtual bool hasLoadedPetState() const = 0;
    // Writes the pet's state to the store.
    virtual void Update_Zub_User_Data() = 0;
};
