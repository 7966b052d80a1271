#pragma once

#include <boost/describe.hpp>

#include <string>

namespace Ruridid {

/// How far a game has come through its content. The progress keeps one for each game; a run moves a clone of it,
/// which is written back only when the game is completed.
class ContentIndex {
public:
    ContentIndex() = default;
    explicit ContentIndex(std::string id) : _id(std::move(id)) {}

    const std::string& GetId() const { return _id; }
    int GetIndex() const { return _index; }
    void SetIndex(int index) { _index = index; }
    /// Moves the position, backwards for a negative count. Nothing is saved and no bound applies.
    void MoveIndex(int count) { _index = int(unsigned(_index) + unsigned(count)); }
    ContentIndex Clone() const { return *this; }

private:
    std::string _id;
    int _index = 0;

    BOOST_DESCRIBE_CLASS(ContentIndex, (), (), (), (_id, _index))
};

} // namespace Ruridid
