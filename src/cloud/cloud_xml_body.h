#pragma once

#include <string>
#include <string_view>

// The XML body of a request to the cloud service, built as one text with no declaration and no white space: the root
// element binds the XML Schema-instance namespace to "i" and takes the service's data contract (kDataContractNamespace)
// as its default namespace; child elements follow in the order they are added. Texts added with Text are escaped
// (EscapeXML); values added with Value (numbers, Booleans in the form the caller's object uses, dates) go in as they
// stand. The body is ASCII: every character outside it becomes a decimal character reference, which means the same
// character to the service whatever decoding it applies.
class TCloudXMLBody {
public:
  explicit TCloudXMLBody(std::string ARoot);

  TCloudXMLBody& Text(std::string_view AElement, std::string_view AText);
  TCloudXMLBody& Value(std::string_view AElement, std::string_view AValue);
  // An element already written whole (TUndoDate13::TaggedXMLString).
  TCloudXMLBody& Element(std::string_view AElement);

  std::string Finish() const;

private:
  std::string FRoot;
  std::string FChildren;
};

// AText (UTF-8) with every character outside ASCII as "&#<code point>;"; a byte that starts no valid sequence as
// "&#65533;".
std::string ToASCIIReferences(std::string_view AText);
