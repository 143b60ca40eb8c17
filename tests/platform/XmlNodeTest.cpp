#include "platform/xml/XmlNode.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(XmlNode, KeepsAttributeOrderQualifiedNamesTextAndCData)
{
    Xml::Document doc;
    ASSERT_TRUE(doc.LoadXml(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">
      <use y="2" xlink:href="#a" x="1"/><style><![CDATA[.a{fill:red}]]></style><text>Hi <tspan>there</tspan></text></svg>)"));
    const Xml::Node* root = doc.DocumentElement();
    ASSERT_NE(root, nullptr);
    std::vector<const Xml::Node*> elements;
    for (const auto& c : root->children)
        if (c->IsElement())
            elements.push_back(c.get());
    ASSERT_EQ(elements.size(), 3u);
    const auto& attrs = elements[0]->attributes;
    ASSERT_EQ(attrs.size(), 3u);
    EXPECT_EQ(attrs[0].name, "y");
    EXPECT_EQ(attrs[1].name, "xlink:href");
    EXPECT_EQ(attrs[2].name, "x");
    EXPECT_EQ(elements[0]->namespaceUri, "http://www.w3.org/2000/svg");
    ASSERT_EQ(elements[1]->children.size(), 1u);
    EXPECT_EQ(elements[1]->children[0]->type, Xml::NodeType::CData);
    EXPECT_TRUE(elements[1]->children[0]->name.contains("cdata"));
    EXPECT_EQ(elements[2]->Text(), "Hi there");
}

// Asked to, the tree keeps blank text only inside the named elements and what they hold;
// text with anything but white space stays everywhere.
TEST(XmlNode, BlankTextIsKeptOnlyInsideTheNamedElements)
{
    const QByteArray text = "<svg>\n  <g>\n    <text><tspan>a</tspan> <tspan><b>c</b> <b>d</b></tspan></text>\n"
                            "    <style> .a{} </style>\n  </g> x\n</svg>";
    const auto blankTexts = [](const Xml::Node& node) {
        size_t n = 0;
        for (const auto& c : node.children)
            n += c->type == Xml::NodeType::Text && c->value.trimmed().isEmpty() ? 1 : 0;
        return n;
    };
    Xml::Document all, some;
    some.KeepBlankTextOnlyIn({QStringLiteral("text"), QStringLiteral("style")});
    ASSERT_TRUE(all.LoadXml(text));
    ASSERT_TRUE(some.LoadXml(text));
    for (const Xml::Document* doc : {&all, &some}) {
        const Xml::Node& root = *doc->DocumentElement();
        const Xml::Node* g = nullptr;
        for (const auto& c : root.children)
            if (c->IsElement())
                g = c.get();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(blankTexts(root) > 0, doc == &all);
        EXPECT_EQ(blankTexts(*g) > 0, doc == &all);
        EXPECT_EQ(root.Text().simplified(), "a c d .a{} x");
        std::vector<QString> inner;
        for (const auto& c : g->children)
            if (c->IsElement())
                inner.push_back(c->Text());
        EXPECT_EQ(inner, (std::vector<QString>{"a c d", " .a{} "}));
    }
}

// Files that must load nothing: a parse error of any kind is a failed load.
TEST(XmlNode, HostileAndBrokenFilesLoadNothing)
{
    const char* const cases[] = {
        // Billion laughs: the expansion limit stops it.
        R"(<?xml version="1.0"?><!DOCTYPE l [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
<!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">
<!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;"><!ENTITY f "&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;">
<!ENTITY g "&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;"><!ENTITY h "&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;">]><svg><text>&h;</text></svg>)",
        // An external entity is never fetched.
        R"(<?xml version="1.0"?><!DOCTYPE s [<!ENTITY x SYSTEM "file:///etc/passwd">]><svg><text>&x;</text></svg>)",
        R"(<svg><rect></svg>)",
        R"(<svg/><svg/>)",
        "",
        "not xml",
    };
    for (const char* text : cases) {
        Xml::Document doc;
        EXPECT_FALSE(doc.LoadXml(QByteArray(text))) << text;
        EXPECT_EQ(doc.DocumentElement(), nullptr) << text;
    }
}

TEST(XmlNode, LoadOpensOnlyRegularFiles)
{
    QTemporaryDir dir;
    Xml::Document doc;
    EXPECT_FALSE(doc.Load(dir.path()));
    EXPECT_FALSE(doc.Load(dir.filePath("missing.svg")));
    EXPECT_FALSE(doc.Load("/dev/zero"));
    QFile f(dir.filePath("ok.svg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<svg><rect/></svg>");
    f.close();
    EXPECT_TRUE(doc.Load(f.fileName()));
}

} // namespace
