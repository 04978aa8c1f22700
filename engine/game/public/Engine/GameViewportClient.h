#pragma once

#include "CoreMinimal.h"
#include "Templates/SharedPointer.h"
#include "UObject/Object.h"
#include "GameViewportClient.generated.h"

class SWindow;

/** Shows a world in a top-level window. Refers to the window weakly: the user interface owns it. */
UCLASS()
class ENGINE_API UGameViewportClient : public UObject
{
    GENERATED_BODY()

public:
    /** The window this viewport is shown in; pins to null once the window is gone or before one is set. */
    TWeakPtr<SWindow> GetWindow() const { return Window; }

    /** Shows the viewport in InWindow (held weakly). */
    void SetWindow(const TSharedPtr<SWindow>& InWindow) { Window = InWindow; }

private:
    TWeakPtr<SWindow> Window;
};
