/*
 * Checks one parsed header and reports the first problem found. FChecker wraps every class, enum
 * and delegate in a callable, sorts these by line and runs them until one fails; the generated
 * include is looked at only after all of them pass. A failing check ends in Fail, which fills the
 * error and returns the false that travels up to the caller. The checker keeps references to the
 * header and the error object, so both have to outlive it.
 */
#include "DeclarationChecker.h"

#include "HeaderPaths.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
// At least one character has to follow the prefix, so "U" alone fails. The code generator cuts the
// first letter off and needs a name to be left.
bool IsObjectClassName(const std::string& Name)
{
    return Name.size() >= 2 && (Name[0] == 'U' || Name[0] == 'A');
}

/** A UFUNCTION or UPROPERTY, in the order the class declares them. */
struct FMember
{
    // Points into the class declaration, so the model must not change while the list is in use.
    const std::string* Name;
    int Line;
    // Null for a property; this is how the checks tell the two kinds apart.
    const FFunctionDecl* Function;
};

class FChecker
{
public:
    FChecker(const FHeaderModel& InHeader, FReflectorError& InError) : Header(InHeader), Error(InError) {}

    bool Run()
    {
        // Classes, enums and delegates are kept per kind; their lines give back the order of the header.
        std::vector<std::pair<int, std::function<bool()>>> Declarations;
        for (const FClassDecl& Class : Header.Classes)
        {
            // The captured reference is to the element of Header.Classes, not to anything local to
            // the loop, so it is still valid when the callable runs later.
            Declarations.emplace_back(Class.Line, [this, &Class] { return CheckClass(Class); });
        }
        for (const FEnumDecl& Enum : Header.Enums)
        {
            Declarations.emplace_back(Enum.Line, [this, &Enum] { return CheckEnum(Enum); });
        }
        for (const FDelegateDecl& Delegate : Header.Delegates)
        {
            Declarations.emplace_back(Delegate.Line, [this, &Delegate] { return CheckDelegate(Delegate); });
        }
        // Being stable, the sort keeps declarations on the same line in the order added: classes,
        // then enums, then delegates.
        std::stable_sort(Declarations.begin(), Declarations.end(),
                         [](const auto& A, const auto& B) { return A.first < B.first; });
        for (const auto& Declaration : Declarations)
        {
            if (!Declaration.second())
            {
                return false;
            }
        }
        // A header without markup needs no generated include. With markup, a bad declaration is
        // reported ahead of a missing include.
        return !Header.HasMarkup() || CheckGeneratedInclude();
    }

private:
    bool Fail(const int Line, const std::string& Message)
    {
        Error = FReflectorError{Header.Path, Line, Message};
        return false;
    }

    bool CheckClass(const FClassDecl& Class)
    {
        if (!IsObjectClassName(Class.Name))
        {
            return Fail(Class.Line, "class '" + Class.Name + "' must be named with a 'U' or 'A' prefix");
        }
        if (!IsObjectClassName(Class.SuperName))
        {
            return Fail(Class.Line,
                        "super class '" + Class.SuperName + "' of '" + Class.Name + "' is not a UObject class");
        }
        if (!CheckMembers(Class))
        {
            return false;
        }
        // Stops at the class itself, found by address, so only earlier classes are compared and a
        // clash is reported on the later one.
        for (const FClassDecl& Earlier : Header.Classes)
        {
            if (&Earlier == &Class)
            {
                break;
            }
            // The generated body macro is named after this line, so two bodies on one line would
            // define the same macro.
            if (Earlier.GeneratedBodyLine == Class.GeneratedBodyLine)
            {
                return Fail(Class.GeneratedBodyLine,
                            "GENERATED_BODY() of '" + Class.Name + "' shares its line with '" + Earlier.Name + "'");
            }
        }
        return true;
    }

    bool CheckMembers(const FClassDecl& Class)
    {
        std::vector<FMember> Members;
        for (const FFunctionDecl& Function : Class.Functions)
        {
            Members.push_back(FMember{&Function.Name, Function.Line, &Function});
        }
        for (const FPropertyDecl& Property : Class.Properties)
        {
            Members.push_back(FMember{&Property.Name, Property.Line, nullptr});
        }
        std::stable_sort(Members.begin(), Members.end(),
                         [](const FMember& A, const FMember& B) { return A.Line < B.Line; });
        for (size_t I = 0; I < Members.size(); ++I)
        {
            // A clash with a member of the same kind is named first.
            for (const bool bSameKind : {true, false})
            {
                for (size_t J = 0; J < I; ++J)
                {
                    // Negating the pointers makes "is a property" flags of them, so the inner
                    // comparison is true when both members are of one kind.
                    if ((!Members[J].Function == !Members[I].Function) == bSameKind &&
                        *Members[J].Name == *Members[I].Name)
                    {
                        return Fail(Members[I].Line, DescribeClash(Class, Members[I], Members[J]));
                    }
                }
            }
            // Done inside the walk, so a bad parameter is reported before any problem of a later
            // member.
            if (Members[I].Function && !CheckReservedParamNames(*Members[I].Function))
            {
                return false;
            }
        }
        return true;
    }

    static std::string DescribeClash(const FClassDecl& Class, const FMember& Later, const FMember& Earlier)
    {
        const std::string& Name = *Later.Name;
        if (Later.Function && Earlier.Function)
        {
            return "duplicate function name '" + Name + "' in class '" + Class.Name + "' (first declared on line " +
                   std::to_string(Earlier.Line) + ")";
        }
        if (Later.Function)
        {
            return "function '" + Name + "' has the name of a property of '" + Class.Name + "'";
        }
        if (Earlier.Function)
        {
            return "property '" + Name + "' has the name of a function of '" + Class.Name + "'";
        }
        return "duplicate property name '" + Name + "' in class '" + Class.Name + "'";
    }

    bool CheckReservedParamNames(const FFunctionDecl& Function)
    {
        for (const FParamDecl& Param : Function.Params)
        {
            // The result becomes a field of the same generated block as the parameters, so the
            // names would collide. A function without a result has no such field and may use the
            // name.
            if (Function.bHasReturn && Param.Name == "ReturnValue")
            {
                return Fail(Param.Line,
                            "parameter name 'ReturnValue' is reserved for the result of '" + Function.Name + "'");
            }
        }
        return true;
    }

    bool CheckEnum(const FEnumDecl& Enum)
    {
        // Compares each enumerator with those before it, so the error carries the line of the
        // repetition and not of the first use.
        for (size_t I = 0; I < Enum.Enumerators.size(); ++I)
        {
            for (size_t J = 0; J < I; ++J)
            {
                if (Enum.Enumerators[J].Name == Enum.Enumerators[I].Name)
                {
                    return Fail(Enum.Enumerators[I].Line, "duplicate enumerator '" + Enum.Enumerators[I].Name + "'");
                }
            }
        }
        return true;
    }

    bool CheckDelegate(const FDelegateDecl& Delegate)
    {
        // The generator drops this letter: FOnDone turns into OnDone__DelegateSignature, so a name
        // has to follow it.
        if (Delegate.Name.size() < 2 || Delegate.Name[0] != 'F')
        {
            return Fail(Delegate.Line, "delegate type '" + Delegate.Name + "' must be named with an 'F' prefix");
        }
        for (size_t I = 0; I < Delegate.Params.size(); ++I)
        {
            for (size_t J = 0; J < I; ++J)
            {
                if (Delegate.Params[J].Name == Delegate.Params[I].Name)
                {
                    return Fail(Delegate.Params[I].Line, "duplicate parameter name '" + Delegate.Params[I].Name +
                                                             "' in delegate '" + Delegate.Name + "'");
                }
            }
        }
        for (const FDelegateDecl& Earlier : Header.Delegates)
        {
            if (&Earlier == &Delegate)
            {
                break;
            }
            if (Earlier.Line == Delegate.Line)
            {
                // The generated macro is named after the line, so two on one line would collide.
                return Fail(Delegate.Line, "declare one dynamic delegate per line");
            }
        }
        return true;
    }

    bool CheckGeneratedInclude()
    {
        const std::string Expected = Header.BaseName + ".generated.h";
        const std::vector<FIncludeDirective>& Includes = Header.Includes;
        for (size_t I = 0; I < Includes.size(); ++I)
        {
            if (HeaderPaths::FileNameOf(Includes[I].Path) == Expected)
            {
                // The first match decides. With three includes and the match at index 1, 1 + 1 is
                // not 3, so the error points at the include that wrongly follows, index 2.
                return I + 1 == Includes.size() ||
                       Fail(Includes[I + 1].Line, "\"" + Expected + "\" must be the last #include");
            }
        }
        return Fail(FirstMarkupLine(), "missing #include \"" + Expected + "\" (it must be the last #include)");
    }

    int FirstMarkupLine() const
    {
        int FirstLine = 1;
        if (!Header.Classes.empty())
        {
            FirstLine = Header.Classes.front().Line;
        }
        if (!Header.Enums.empty() && (FirstLine == 1 || Header.Enums.front().Line < FirstLine))
        {
            FirstLine = Header.Enums.front().Line;
        }
        if (!Header.Delegates.empty() && (FirstLine == 1 || Header.Delegates.front().Line < FirstLine))
        {
            FirstLine = Header.Delegates.front().Line;
        }
        return FirstLine;
    }

    const FHeaderModel& Header;
    FReflectorError& Error;
};
} // namespace

bool FDeclarationChecker::Check(const FHeaderModel& Header, FReflectorError& OutError)
{
    return FChecker(Header, OutError).Run();
}
